#pragma once

NAMED_ENUM(Statuses, Pending = 0, Resolved = 1, Rejected = 2);

// The outcome of work that finishes later, with a value of type T or, as `Promise<>`, with none. It settles once,
// and runs its callbacks there and then: what they throw reaches whoever settled it. A `Promise` is a handle, so
// copies share one outcome. A routine may `co_await` it, which gives the value or throws the error.
template <class T = void>
class Promise {
    static constexpr bool kHasValue = !std::is_void_v<T>;
    using Value = std::conditional_t<kHasValue, T, std::monostate>;

public:
    using SuccessCallback = std::conditional_t<kHasValue, Action<const Value&>, Action<>>;
    using FailCallback = Action<const ::Error&>;
    using Step = std::function<Promise()>;
    // What `All` and `Sequence` give: the values in a list, where there are values.
    using Combined = std::conditional_t<kHasValue, Promise<std::vector<Value>>, Promise<>>;

    static Promise Resolved(Value result = {}) {
        Promise promise;
        promise.Resolve(std::move(result));
        return promise;
    }
    static Promise Redundance() { return Resolved(); }
    static Promise Rejected(const std::exception& ex) {
        Promise promise;
        promise.Reject(ex);
        return promise;
    }

    Statuses State() const { return m_state->status; }
    const Value& Result() const { return m_state->result; }
    const std::optional<::Error>& Error() const { return m_state->error; }

    void Resolve(Value result = {}) const {
        if (State() != Statuses::Pending)
            return;
        const Promise self = *this;
        m_state->result = std::move(result);
        m_state->status = Statuses::Resolved;
        m_state->failCallbacks.clear();
        for (const SuccessCallback& callback : std::exchange(m_state->doneCallbacks, {}))
            self.CallWithResult(callback);
    }
    void Reject(const std::exception& ex) const {
        if (State() != Statuses::Pending)
            return;
        const ::Error error(ex.what());
        m_state->error = error;
        m_state->status = Statuses::Rejected;
        m_state->doneCallbacks.clear();
        for (const FailCallback& callback : std::exchange(m_state->failCallbacks, {}))
            callback(error);
    }
    void Clear() const {
        m_state->failCallbacks.clear();
        m_state->doneCallbacks.clear();
    }

    // On a settled promise, the matching callback runs at once.
    Promise Then(SuccessCallback onSuccess, FailCallback onFail = {}) const {
        const Promise self = *this;
        if (State() == Statuses::Resolved) {
            self.CallWithResult(onSuccess);
        } else if (State() == Statuses::Rejected) {
            onFail(*Error());
        } else {
            m_state->doneCallbacks.push_back(std::move(onSuccess));
            m_state->failCallbacks.push_back(std::move(onFail));
        }
        return self;
    }

    // Starts `next` once this has resolved, and gives a promise that follows the one it returns.
    template <class U = T>
    Promise<U> ThenRun(std::type_identity_t<std::function<Promise<U>()>> next, FailCallback onFail = {}) const {
        const Promise<U> result;
        const auto runNext = [=](const auto&...) {
            if (next)
                next().Then([=](const auto&... value) { result.Resolve(value...); }, result.Rejecter());
            else
                result.Reject(::Error("Invalid Next Promise"));
        };
        Then(runNext, [=](const ::Error& error) {
            onFail(error);
            result.Reject(error);
        });
        return result;
    }

    // Resolves once all have, with the values in the order in which they arrived. The first failure rejects it.
    static Combined All(const std::vector<Promise>& promises) {
        const Combined result;
        const auto values = MakeShared<std::vector<Value>>();
        if (promises.empty())
            Finish(result, *values);
        for (const Promise& promise : promises) {
            const auto collect = [=, count = promises.size()](const auto&... value) {
                values->push_back(Value(value...));
                if (values->size() == count)
                    Finish(result, *values);
            };
            promise.Then(collect, result.Rejecter());
        }
        return result;
    }

    // Starts each step when the one before has resolved. A missing step is skipped where no value is expected of it.
    static Combined Sequence(std::vector<Step> actions) {
        const Combined result;
        ChainSequeceItem(MakeShared<std::vector<Step>>(std::move(actions)), {}, result);
        return result;
    }

    FailCallback Rejecter() const {
        return [self = *this](const ::Error& error) { self.Reject(error); };
    }

    auto operator co_await() const {
        struct Awaiter : Wait {
            Promise promise;

            T await_resume() const {
                if (promise.Error())
                    throw *promise.Error();
                return static_cast<T>(promise.Result());
            }
        };
        return Awaiter{Until([self = *this] { return self.State() != Statuses::Pending; }), *this};
    }

private:
    struct Outcome {
        Statuses status = Statuses::Pending;
        Value result{};
        std::optional<::Error> error;
        std::vector<SuccessCallback> doneCallbacks;
        std::vector<FailCallback> failCallbacks;
    };

    void CallWithResult(const SuccessCallback& callback) const {
        if constexpr (kHasValue)
            callback(Result());
        else
            callback();
    }

    static void Finish(const Combined& result, const std::vector<Value>& values) {
        if constexpr (kHasValue)
            result.Resolve(values);
        else
            result.Resolve();
    }

    // There is one value for each step that is done.
    static void ChainSequeceItem(const Shared<std::vector<Step>>& actions, const std::vector<Value>& values,
                                 const Combined& result) {
        if (values.size() == actions->size())
            return Finish(result, values);
        const Step& step = (*actions)[values.size()];
        if (!step && kHasValue)
            return result.Reject(::Error("Invalid Function"));
        const auto goOn = [=](const auto&... value) {
            std::vector<Value> more = values;
            more.push_back(Value(value...));
            ChainSequeceItem(actions, more, result);
        };
        (step ? step() : Resolved()).Then(goOn, result.Rejecter());
    }

    Shared<Outcome> m_state = MakeShared<Outcome>();
};

template <class T = void>
using IPromise = Promise<T>;
